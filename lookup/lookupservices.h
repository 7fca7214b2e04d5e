#pragma once

#include "lookupports.h"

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
    std::shared_ptr<WordKeeper> kept;
    std::shared_ptr<SenseTranslator> senseTranslator;
    std::shared_ptr<LineTranslator> lineTranslator;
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
    // Diagnostic lines; DebugLog when unset.
    std::function<void(const QString &)> log;
};
