#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TranslationModel;

// The places in the bubble's views where a later subsystem puts a view of its
// own, by name. Each place is made by the factory registered for it; a place
// nobody registered stays a hidden zero-height widget named after it.
#define ORLYN_BUBBLE_SLOTS(X)                                                                                      \
    X(Picture, picture)                                                                                            \
    X(IpaLine, ipaLine)                                                                                            \
    X(PronunciationLine, pronunciationLine)                                                                        \
    X(NatureBadge, natureBadge)                                                                                    \
    X(UnitBox, unitBox)                                                                                            \
    X(PlaceButton, placeButton)                                                                                    \
    X(EncyclopediaBadge, encyclopediaBadge)                                                                        \
    X(RelatedWords, relatedWords)                                                                                  \
    X(RelatedArrow, relatedArrow)                                                                                  \
    X(ToolTabs, toolTabs)                                                                                          \
    X(OwnDefinition, ownDefinition)                                                                                \
    X(MasteryDot, masteryDot)                                                                                      \
    X(CaptureButton, captureButton)                                                                                \
    X(WorkTerms, workTerms)                                                                                        \
    X(MapsButton, mapsButton)                                                                                      \
    X(PassageBadge, passageBadge)                                                                                  \
    X(ChengyuBadge, chengyuBadge)

// Main thread.
namespace BubbleSlots {

enum class Slot {
#define ORLYN_BUBBLE_SLOT_ENUM(value, name) value,
    ORLYN_BUBBLE_SLOTS(ORLYN_BUBBLE_SLOT_ENUM)
#undef ORLYN_BUBBLE_SLOT_ENUM
};

// Makes the view of one place each time a bubble shows it; may return null
// when it has nothing to show for this bubble.
using Factory = std::function<QWidget *()>;

// What the bubble knows where it puts a place: its model, the word of the
// row, the reading of the row (numbered pinyin) and the text of the entry
// shown there. Any of them may be empty.
struct Context
{
    std::shared_ptr<TranslationModel> model;
    QString word;
    QString lang;
    QString pinyin;
    QString text;
};
using ContextFactory = std::function<QWidget *(const Context &context)>;

// The slot's name: the object name of the widget made for it.
QString name(Slot slot);
// Registers (or, with an empty factory, removes) the maker of one place.
void setFactory(Slot slot, Factory factory);
// The same for a view that needs to know where it stands.
void setContextFactory(Slot slot, ContextFactory factory);
bool isFilled(Slot slot);
// The widget for a place: the factory's, else a hidden zero-height one.
QWidget *make(Slot slot);
QWidget *make(Slot slot, const Context &context);
// The names of the places nobody registered a factory for.
QStringList open();

} // namespace BubbleSlots
