#pragma once

#include "links/promotion.h"
#include "platform/platform.h"

#include <QDialog>

struct ReadingCards;
class QLabel;
class QPushButton;

// The interpretation viewer: the reading's tarot cards one at a time, with
// picture, name, upright and reversed meaning, stepped through with Next.
class FrmTarotIChing : public QDialog
{
    Q_OBJECT

public:
    FrmTarotIChing(platform::Services &services, ReadingCards &cards, QWidget *parent = nullptr);

    // Loads the viewer afresh and shows it modally; returns when it closes.
    void showModal();

    void Form_Load();
    void Display_Tarot_IChing_Reading();
    void cmdNext_Click();

private:
    void resetToDesign();

    platform::Services &m_services;
    ReadingCards &m_cards;
    QLabel *picCard = nullptr;
    QLabel *lblCardName = nullptr;
    QLabel *lblDesc = nullptr;
    QLabel *lblReverseDesc = nullptr;
    QPushButton *cmdNext = nullptr;
    promotion::BrandLabels m_brand;
};
