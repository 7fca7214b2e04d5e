#pragma once

#include "lookupports.h"
#include "plugpoints.h"

#include <QPointF>
#include <QStringList>

#include <functional>
#include <memory>

class Clock;
class Settings;
class ToastSink;
class LanguageRecognizer;

// Everything the lookup is wired to. Missing services are null and answer
// nothing; the clock and the settings are always present.
struct LookupServices
{
    Clock *clock = nullptr;
    Settings *settings = nullptr;
    std::shared_ptr<PointerSource> pointer;
    std::shared_ptr<WindowStacking> stacking;
    std::shared_ptr<ScreenList> screens;
    std::shared_ptr<ScreenReader> reader;
    std::shared_ptr<TaskRunner> tasks;
    std::shared_ptr<PanelHost> panels;
    std::shared_ptr<ToastSink> toasts;
    std::shared_ptr<WordDictionary> dictionary;
    std::shared_ptr<TermIndex> terms;
    std::shared_ptr<KeptWords> kept;
    std::shared_ptr<SenseTranslator> senseTranslator;
    std::shared_ptr<LineTranslator> lineTranslator;
    std::shared_ptr<ExampleSource> examples;
    std::shared_ptr<WordNature> nature;
    std::shared_ptr<WordExtras> extras;
    std::shared_ptr<WordQuestions> questions;
    std::shared_ptr<LanguageRecognizer> recognizer;
    // Read in this order: the PRIMARY selection, then Accessibility.
    std::shared_ptr<SelectionSource> primarySelection;
    std::shared_ptr<SelectionSource> accessibleSelection;
    std::shared_ptr<SelectionChipHost> chip;
    std::shared_ptr<SelectionContextReader> selectionContext;
    std::function<void(const QString &text, const QString &lang)> speak;
    // The settings window and the kept-word list, from a bubble's buttons.
    std::function<void()> openSettings;
    std::function<void()> openWords;
    // The close-all shortcut's label for the close button's tip; empty when off.
    std::function<QString()> closeAllLabel;
    // Opens the mini word card of a short text at a point of the screen (a
    // rectangle 16 wide and 20 high centred on it), with its context
    // sentence; false when the text does not fit a card.
    std::function<bool(const QString &text, const QString &context, QPointF p)> miniCard;
    // Diagnostic lines; DebugLog when unset.
    std::function<void(const QString &)> log;
};

// Every service above by name. A field added to the struct and not to this
// list fails the size check below; `merge` and the start-up's list of open
// plug points go through it.
#define ORLYN_LOOKUP_SERVICES(X)                                                                                   \
    X(clock) X(settings) X(pointer) X(stacking) X(screens) X(reader) X(tasks) X(panels) X(toasts) X(dictionary)    \
    X(terms) X(kept) X(senseTranslator) X(lineTranslator) X(examples) X(nature) X(extras) X(questions) X(recognizer)         \
    X(primarySelection)                                                                                            \
    X(accessibleSelection) X(chip) X(selectionContext) X(speak) X(openSettings) X(openWords) X(closeAllLabel)      \
    X(miniCard) X(log)

ORLYN_PLUG_POINTS(LookupServices, ORLYN_LOOKUP_SERVICES)

namespace LookupServicesPlugs {
// `into` with every service `from` holds put in its place; the others kept.
inline void merge(LookupServices &into, const LookupServices &from)
{
#define ORLYN_LOOKUP_SERVICE_MERGE(name)                                                                           \
    if (from.name)                                                                                                 \
        into.name = from.name;
    ORLYN_LOOKUP_SERVICES(ORLYN_LOOKUP_SERVICE_MERGE)
#undef ORLYN_LOOKUP_SERVICE_MERGE
}
} // namespace LookupServicesPlugs
