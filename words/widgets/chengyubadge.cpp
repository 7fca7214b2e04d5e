/*
 * Shows the idiom badge and turns a click on it into a visit to the explanation tab. The badge
 * holds the model weakly, follows its count through a signal, and does nothing on a click once the
 * model is gone. open() is static and takes the AI's availability as an argument, so it works
 * without a badge.
 */
#include "chengyubadge.h"

#include "ai.h"
#include "aiavailability.h"
#include "bubbleparts.h"
#include "debuglog.h"
#include "loc.h"
#include "screenzoom.h"
#include "translationmodel.h"

#include <QTimer>

ChengyuBadge::ChengyuBadge(std::shared_ptr<TranslationModel> model, QWidget *parent)
    : QToolButton(parent), m_model(model)
{
    setObjectName(QStringLiteral("chengyuBadge"));
    setAutoRaise(true);
    setText(QStringLiteral("📜"));
    setFont(BubbleParts::font(15 * ScreenZoom::scale()));
    setCursor(Qt::PointingHandCursor);
    setToolTip(tooltipFor(model ? model->chengyuSeen() : 0));
    // The bubble's trace: how often the idiom shown was met, not which.
    DebugLog::log(QStringLiteral("bulle : chengyu ×") + QString::number(model ? model->chengyuSeen() : 0));
    if (model)
        connect(model.get(), &TranslationModel::chengyuSeenChanged, this, [this] {
            if (const auto m = m_model.lock())
                setToolTip(tooltipFor(m->chengyuSeen()));
        });
    connect(this, &QToolButton::clicked, this, [this] {
        if (const auto m = m_model.lock())
            open(m, Grammar::canUseCloudAI() || AI::effectiveProvider() == AIProvider::apple);
    });
}

QString ChengyuBadge::tooltipFor(int seen)
{
    QString tip = Loc::t(QStringLiteral("Chengyu : origine et sens de chaque caractère"));
    // The count appears from the second meeting on: 1 adds nothing, 3 adds " · ×3".
    if (seen >= 2)
        tip += QStringLiteral(" · ×") + QString::number(seen);
    return tip;
}

void ChengyuBadge::open(const std::shared_ptr<TranslationModel> &model, bool aiCanAnswer)
{
    model->setTab(2);
    // An answer already there or on its way is kept, so clicking again sends no second request.
    if (aiCanAnswer && !model->aiText() && !model->aiLoading())
        model->askAI();
    // After the click is handled: the tab's content is in place by then.
    QTimer::singleShot(0, model.get(), [weak = std::weak_ptr<TranslationModel>(model)] {
        if (const auto m = weak.lock())
            m->onResize();
    });
}
