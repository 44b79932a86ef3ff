/*
 * Adds the menu entries both main forms share: a Help menu built from a table of page links plus
 * an About entry, and a Donate action placed on the menu bar itself. Each page entry runs a
 * command made by pageOpener, while About runs the form's own showAbout.
 */
#include "menus.h"

#include "weblinks.h"

#include <QMenu>
#include <QMenuBar>

namespace menus {

namespace {

// One Help entry that opens a page; separatorBefore puts a separator line above it.
struct PageItem
{
    const char *objectName;
    const char *caption;
    const char *pageKey;
    bool separatorBefore;
};

// Listed in the order they appear in the menu.
constexpr PageItem kHelpPages[] = {
    {"mnuOnline", "&Online Help", page::Help, false},
    {"mnuVisit", "&Visit Us Online", page::Home, false},
    {"mnuUpdate", "Check for Software &Update", page::Download, true},
};

} // namespace

void addHelpAndDonate(QMenuBar *bar, const Commands &commands)
{
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    for (const PageItem &item : kHelpPages) {
        if (item.separatorBefore)
            help->addSeparator();
        QAction *action = help->addAction(QLatin1String(item.caption));
        action->setObjectName(QLatin1String(item.objectName));
        // The bar is the connection's context, so the connection ends when the bar is destroyed.
        // The browser is held by reference and must outlive the bar.
        QObject::connect(action, &QAction::triggered, bar,
                         pageOpener(commands.browser, item.pageKey));
    }
    help->addSeparator();
    QAction *about = help->addAction(QStringLiteral("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    // showAbout is copied into the connection, so the Commands value need not outlive this call.
    QObject::connect(about, &QAction::triggered, bar, commands.showAbout);

    QAction *donate = bar->addAction(QStringLiteral("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    QObject::connect(donate, &QAction::triggered, bar, pageOpener(commands.browser, page::Donate));
}

} // namespace menus
