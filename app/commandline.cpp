/*
 * Turns the process arguments into a CommandLine value without printing or exiting itself. The
 * checks run in a fixed order, parse errors first, then help, version and stray words, and each of
 * these returns at once with an Exit action and its text. Only a command line that passes them all
 * reaches the two request options.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#ifndef ORLYN_VERSION
#define ORLYN_VERSION "0"
#endif

namespace {

const QString kLookupSelection = QStringLiteral("lookup-selection");
const QString kReview = QStringLiteral("review");

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Orlyn, a reading assistant: rest the pointer on a word to see what it means."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(QCommandLineOption(kLookupSelection,
                                        QStringLiteral("Ask the running Orlyn to look up the selected text "
                                                       "(for a desktop keyboard shortcut).")));
    parser.addOption(QCommandLineOption(kReview, QStringLiteral("Open the review page (the quiz of kept words).")));
    // The help text names the program as it was started; no application
    // object exists yet when this runs.
    const QString program = arguments.isEmpty() ? QStringLiteral("orlyn") : arguments.first();

    CommandLine result;
    // parse() reports a bad option by returning false, where process() would print and end the
    // program itself. It expects a program name in the list, so an empty one is replaced by a list
    // holding just the name.
    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments)) {
        result.action = Action::Exit;
        result.toStandardError = true;
        result.exitCode = kUsageError;
        result.output = parser.errorText() + u'\n' + parser.helpText();
        return result;
    }
    if (parser.isSet(help)) {
        result.action = Action::Exit;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = Action::Exit;
        result.output = QStringLiteral("Orlyn ") + QStringLiteral(ORLYN_VERSION) + u'\n';
        return result;
    }
    // Requests are made with options, so a bare word is a usage error: `orlyn review` gives
    // `Unexpected argument: review` and the help text, with exit code 2.
    if (!parser.positionalArguments().isEmpty()) {
        result.action = Action::Exit;
        result.toStandardError = true;
        result.exitCode = kUsageError;
        result.output = QStringLiteral("Unexpected argument: %1\n").arg(parser.positionalArguments().first())
                        + parser.helpText();
        return result;
    }
    // With both options given, the lookup wins; with neither, action keeps its default, Run.
    if (parser.isSet(kLookupSelection))
        result.action = Action::LookupSelection;
    else if (parser.isSet(kReview))
        result.action = Action::OpenReview;
    return result;
}
