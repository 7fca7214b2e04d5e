/*
 * Builds the lookup's helpers over one shared state and closes or keeps what is on screen. Each
 * helper holds a reference back to the lookup and reaches the state, the services and the other
 * helpers through it. Panels, toasts and the log are optional and checked before use; the clock is
 * needed from construction on.
 */
#include "lookup.h"

#include "bubblepresenter.h"
#include "clock.h"
#include "debuglog.h"
#include "definitiontranslator.h"
#include "hovertick.h"
#include "followups.h"
#include "keepactions.h"
#include "selectionwatcher.h"
#include "textrouter.h"
#include "toastsink.h"
#include "translationmodel.h"

std::shared_ptr<Lookup> Lookup::create(LookupServices services)
{
    // The constructor is private, which rules out `std::make_shared`.
    return std::shared_ptr<Lookup>(new Lookup(std::move(services)));
}

Lookup::Lookup(LookupServices services)
    : m_services(std::move(services))
{
    // Read without a null check: a clock must be installed.
    m_state.lastMoveTime = m_services.clock->now();
    m_tick = std::make_unique<HoverTick>(*this);
    m_bubbles = std::make_unique<BubblePresenter>(*this);
    m_router = std::make_unique<TextRouter>(*this);
    m_keep = std::make_unique<KeepActions>(*this);
    m_definitions = std::make_unique<DefinitionTranslator>(*this);
    m_selection = std::make_unique<SelectionWatcher>(*this);
    m_followUps = std::make_unique<FollowUps>(*this);
}

// Defaulted here, where the helper types are complete, as their `unique_ptr` members require.
Lookup::~Lookup() = default;

void Lookup::closeBubble(bool force)
{
    LookupState &s = m_state;
    if (!s.panel)
        return;
    if (s.pinned && !force)
        return;
    if (m_services.panels)
        m_services.panels->close(*s.panel);
    // Cleared even when no panel service is installed, and only after the close, which needs the
    // identifier.
    s.panel.reset();
    s.anchor.reset();
    s.currentKey.reset();
    s.pinned = false;
    s.clickLocked.reset();
}

void Lookup::closeAllBubbles()
{
    m_selection->hideChip();
    // Forced, so a pinned bubble goes too.
    closeBubble(true);
    if (m_services.panels)
        for (PanelHost::PanelId id : std::as_const(m_state.detached))
            m_services.panels->close(id);
    m_state.detached.clear();
}

bool Lookup::keepShownWord()
{
    // The bubble the user reads, also once an AI question pinned it aside.
    const std::optional<PanelHost::PanelId> id = m_bubbles->shownBubble();
    if (!id)
        return false;
    // A sentence bubble keeps the highlighted text itself, as its star does.
    if (m_state.sentenceBubble)
        return m_services.panels && m_services.panels->keepSentence(*id);
    const std::shared_ptr<TranslationModel> model = m_state.currentModel.lock();
    if (!model)
        return false;
    // Saves only an unsaved word, so asking twice never takes the star back.
    if (!model->saved())
        model->save();
    return true;
}

void Lookup::toast(const QString &text, double seconds) const
{
    if (m_services.toasts)
        m_services.toasts->show(text, seconds);
}

void Lookup::log(const QString &line) const
{
    if (m_services.log)
        m_services.log(line);
    else
        DebugLog::log(line);
}
