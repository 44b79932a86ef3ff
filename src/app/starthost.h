#pragma once

// What the start form asks of the application around it.
class StartHost
{
public:
    virtual ~StartHost() = default;

    // True from the moment the application starts to end.
    [[nodiscard]] virtual bool isEnding() const = 0;
    // Closes every open form and ends the process.
    virtual void EndApplication() = 0;
    // Next: the reading form, opened with the name and question just handed over.
    virtual void openReadingForm() = 0;
    // The reading form's Exit command, which ends the application.
    virtual void runReadingFormExit() = 0;
};
