#pragma once

#include "conjugation.h"
#include "entry.h"
#include "rootinfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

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
    X(ChengyuBadge, chengyuBadge)                                                                                  \
    X(SavedSentence, savedSentence)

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
struct Context;

// A maker that reads the place's context.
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
// The widget for a place made with `context` current.
QWidget *make(Slot slot, const Context &context);
// The names of the places nobody registered a factory for.
QStringList open();

// What the bubble view whose places are being made tells their factories:
// the bubble's model, the word shown there and its language, whether the
// view has no dictionary definition of its own for it, and what it knows of
// the word. A factory reads it through `current()` or `context()`.
struct Context
{
    std::shared_ptr<TranslationModel> model;
    QString word;
    QString lang; // "zh" for a Chinese view
    // Empty unless given: a view names only the first few.
    QString pinyin{}; // the reading of the row (numbered pinyin), when a row has one
    QString text{};   // the text of the entry shown there
    bool noDefinition = false;
    std::optional<Conjugation> conj{};
    QStringList grammar{};
    QString gloss{};     // the dictionary text of a word, for notes that read it
    EntryList entries{}; // a Chinese word's entries
    QList<RootInfo> roots{};
    bool picShown = false;
    // The word as it stands in the sentence ("parle" where `word` is the
    // dictionary form "parler"); empty when it is `word`. Last, so that the
    // views that name only the first members keep their order.
    QString written{};
    // Where the word as written stands in the model's sentence (UTF-16
    // offset); -1 where unknown.
    qsizetype at = -1;
};
// The context of the view being built; null outside a `Scope`.
const Context *current();
// The same, or an empty context outside a `Scope`.
const Context &context();
// Makes a context current while the view makes its places.
class Scope
{
public:
    explicit Scope(Context context);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    Context m_context;
    const Context *m_previous;
};

} // namespace BubbleSlots
