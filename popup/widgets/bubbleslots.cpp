/*
 * Keeps one optional maker per slot and a pointer to the context of the view being built. Making a
 * place opens a scope on a copy of the context, runs the maker and falls back to a hidden seam, so
 * callers always get a widget to lay out.
 */
#include "bubbleslots.h"

#include "bubbleparts.h"

#include <QWidget>
#include <array>
#include <utility>

namespace {

// Expanded from the same list as the enum, so a slot's value is its index here and in the
// factories.
constexpr auto kNames = std::to_array<const char *>({
#define ORLYN_BUBBLE_SLOT_NAME(value, name) #name,
    ORLYN_BUBBLE_SLOTS(ORLYN_BUBBLE_SLOT_NAME)
#undef ORLYN_BUBBLE_SLOT_NAME
});

std::array<BubbleSlots::ContextFactory, kNames.size()> &factories()
{
    // Created on first use, so a maker may register even during static initialisation.
    static std::array<BubbleSlots::ContextFactory, kNames.size()> registered;
    return registered;
}

const BubbleSlots::Context *&currentContext()
{
    static const BubbleSlots::Context *context = nullptr;
    return context;
}

} // namespace

const BubbleSlots::Context *BubbleSlots::current()
{
    return currentContext();
}

BubbleSlots::Scope::Scope(Context context) : m_context(std::move(context)), m_previous(currentContext())
{
    currentContext() = &m_context;
}

BubbleSlots::Scope::~Scope()
{
    // Scopes must end in the reverse order of their creation, or the pointer would be left on a
    // context already destroyed.
    currentContext() = m_previous;
}

QString BubbleSlots::name(Slot slot)
{
    return QString::fromLatin1(kNames[size_t(slot)]);
}

void BubbleSlots::setFactory(Slot slot, Factory factory)
{
    // Handled apart because an empty factory wrapped in the lambda below would count as filled and
    // throw when called.
    if (!factory) {
        factories()[size_t(slot)] = {};
        return;
    }
    factories()[size_t(slot)] = [f = std::move(factory)](const Context &) { return f(); };
}

void BubbleSlots::setContextFactory(Slot slot, ContextFactory factory)
{
    factories()[size_t(slot)] = std::move(factory);
}

bool BubbleSlots::isFilled(Slot slot)
{
    return bool(factories()[size_t(slot)]);
}

const BubbleSlots::Context &BubbleSlots::context()
{
    static const Context empty;
    const Context *c = current();
    return c ? *c : empty;
}

QWidget *BubbleSlots::make(Slot slot)
{
    return make(slot, context());
}

QWidget *BubbleSlots::make(Slot slot, const Context &context)
{
    // Views are made on the main thread only, one at a time; the outer
    // context comes back when the place is made.
    const Scope scope(context);
    if (const ContextFactory &factory = factories()[size_t(slot)]) {
        // This is the scope's own copy, so a maker sees the same object through its argument and
        // through current().
        if (QWidget *view = factory(*current())) {
            if (view->objectName().isEmpty())
                view->setObjectName(name(slot));
            return view;
        }
    }
    // Reached both when the slot has no maker and when its maker returned null.
    return BubbleParts::seam(name(slot));
}

QStringList BubbleSlots::open()
{
    QStringList out;
    for (size_t i = 0; i < kNames.size(); ++i)
        if (!factories()[i])
            out << QString::fromLatin1(kNames[i]);
    return out;
}
