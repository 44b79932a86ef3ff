#pragma once

#include <QString>

// What the reading form asks of the application around it.
class ReadingHost
{
public:
    virtual ~ReadingHost() = default;

    // True from the moment the application starts to end.
    [[nodiscard]] virtual bool isEnding() const = 0;
    // Closes every open form and ends the process.
    virtual void EndApplication() = 0;
    // The name and question the start form last handed over; empty before.
    [[nodiscard]] virtual QString userName() const = 0;
    [[nodiscard]] virtual QString userQuestion() const = 0;
    // Start Again: the start form for the next reading.
    virtual void showStartForm() = 0;
    // The reading's cards in the interpretation viewer; returns when it closes.
    virtual void showInterpretation() = 0;
};
