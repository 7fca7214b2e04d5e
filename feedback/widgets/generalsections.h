#pragma once

#include "generaltabservices.h"

class QWidget;

// The General tab's sections after the first two, each bound to its
// settings. Controls carry object names, so the tests find them.
namespace GeneralSections {

// On/off, its hot key's letter, the hold key, the delay, sound, reminder,
// themes, today's review, the task bar entry and start at login.
QWidget *activation(const GeneralTabServices &services, QWidget *parent);
// The languages learned, the summary and the grammar guide.
QWidget *learnedLanguages(const GeneralTabServices &services, QWidget *parent);
// The languages sentences are translated into (own and learned ones only).
QWidget *exampleTranslation(QWidget *parent);
// Text size, zoom, blur, width, heights and colour theme of the bubble.
QWidget *bubble(QWidget *parent);
// Highlighted text switches.
QWidget *highlight(const GeneralTabServices &services, QWidget *parent);
// The hot keys switched on, and the way into the shortcuts card.
QWidget *shortcuts(const GeneralTabServices &services, QWidget *parent);
// Unit systems and home currency.
QWidget *unitsMoney(QWidget *parent);
// The application icon.
QWidget *icon(QWidget *parent);

} // namespace GeneralSections
