#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do on its command line. Read before any
// window, display or preference is touched, so that --help and --version
// answer at once, also where no desktop is running.
struct CommandLine
{
    enum class Action {
        Run,             // start, or show the running copy
        LookupSelection, // hand "look up the selection" to the running copy
        OpenReview,      // open the review page, in the running copy when there is one
        Exit,            // print `output` and end with `exitCode`
    };

    Action action = Action::Run;
    QString output; // for Exit: the text to print
    bool toStandardError = false;
    int exitCode = 0;

    // `arguments` as the process got them, program name first.
    static CommandLine parse(const QStringList &arguments);
    // The exit code of a command line that names an unknown option.
    static constexpr int kUsageError = 2;
};
