/*
 * Shows, moves, pins and closes bubbles through a PanelHost and compares what it reports with the
 * expected texts. Scripts name bubbles by letter: step() stores the id a show call returns under
 * its letter, and later steps look it up there. contract() owns the host and this table of ids for
 * one row, and closes what the table holds before it compares.
 */
#include "lookup/lookupfakes.h"
#include "contractrows.h"
#include "popuppanelhost.h"
#include "testplatform.h"
#include "translationmodel.h"

#include <QTest>
#include <memory>

// The panel port's contract, one table run against the lookup tests' fake and
// against the program's floating panels: what the lookup's tests assume of
// the fake is what the bubbles on screen do.
class PanelHostContractTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

    static std::unique_ptr<PanelHost> port(const QString &kind)
    {
        if (kind == u"fake")
            return std::make_unique<FakePanels>();
        return std::make_unique<PopupPanelHost>();
    }

    // Runs one step on the port, on the bubble `ids` names by its letter; what
    // it answered, as text.
    static QString step(PanelHost &host, QHash<QChar, PanelHost::PanelId> &ids, const QString &op)
    {
        // The last character is the bubble's letter and the rest, colon included, is the step's
        // name: "word:a" gives "word:" and a. Each step therefore has to end in a letter, even
        // where it is not used.
        const QString name = op.left(op.size() - 1);
        const QChar bubble = op.back();
        // A letter no step has shown, such as z, gets 9999, a number meant to match no panel. The
        // "unknown bubble" row relies on it.
        const PanelHost::PanelId id = ids.value(bubble, 9999);
        // An id of 0 reads as no bubble made. Showing again under a used letter replaces its id,
        // and the earlier bubble would then be missed by the closing loop in contract().
        const auto shown = [&](PanelHost::PanelId made) {
            ids.insert(bubble, made);
            return made != 0 ? QStringLiteral("shown") : QStringLiteral("none");
        };
        if (name == u"word:")
            return shown(host.showWord(TranslationModel::create(),
                                       HoverResult::word(QStringLiteral("viens"), QStringLiteral("fr"),
                                                         ParsedDef{QStringLiteral("venir"), {QStringLiteral("come")}},
                                                         std::nullopt, std::nullopt, QStringLiteral("Viens vite !")),
                                       QPointF(300, 300), 12));
        if (name == u"sentence:")
            return shown(host.showSentence(QStringLiteral("Il pleut."), QStringLiteral("fr"), QStringLiteral("Il pleut."),
                                           QString(), {QStringLiteral("en")}, QString(), QPointF(200, 200), 12));
        if (name == u"list:")
            return shown(host.showWordList(QStringLiteral("你好"), {}, QStringLiteral("—"), QPointF(400, 200), 12));
        if (name == u"visible:")
            return host.isVisible(id) ? QStringLiteral("yes") : QStringLiteral("no");
        if (name == u"frame:") {
            const std::optional<QRectF> f = host.frame(id);
            // Keeps a panel with an empty frame apart from no panel at all. A closed bubble has to
            // answer "none", not "empty".
            return !f ? QStringLiteral("none") : f->isEmpty() ? QStringLiteral("empty") : QStringLiteral("some");
        }
        if (name == u"move:") {
            // Read back from the frame, so the row checks where the panel really ended up: 50,60
            // exactly, with no shift to fit the screen. An id without a panel has no frame and
            // answers "none".
            host.moveTopLeft(id, QPointF(50, 60));
            const std::optional<QRectF> f = host.frame(id);
            return f ? QStringLiteral("%1,%2").arg(f->left()).arg(f->top()) : QStringLiteral("none");
        }
        if (name == u"close:") {
            // Answers "ok" whatever happened, so the effect is checked by the visible and frame
            // steps that follow.
            host.close(id);
            return QStringLiteral("ok");
        }
        if (name == u"pin:") {
            // Four calls made as one step, with only visibility looked at afterwards: a shown
            // bubble has to stay, and an unknown id must not bring one up.
            host.markPinned(id);
            host.markDetached(id);
            host.fitToContent(id);
            host.addControls(id, QStringLiteral("titre"));
            return host.isVisible(id) ? QStringLiteral("yes") : QStringLiteral("no");
        }
        // Compares a with b whatever letter follows the colon. Both have to be shown first, since
        // two missing ids would count as equal.
        if (name == u"same:")
            return ids.value(u'a') == ids.value(u'b') ? QStringLiteral("yes") : QStringLiteral("no");
        return QStringLiteral("?");
    }

private slots:
    void initTestCase() { m_platform.install(); }

    void contract_data()
    {
        addContractRows({"fake", "panels"}, {
            {"a word bubble", {"word:a", "visible:a", "frame:a"}, {"shown", "yes", "some"}},
            {"a sentence bubble", {"sentence:a", "visible:a", "frame:a"}, {"shown", "yes", "some"}},
            {"a word list", {"list:a", "visible:a", "frame:a"}, {"shown", "yes", "some"}},
            {"moved", {"word:a", "move:a"}, {"shown", "50,60"}},
            {"closed", {"word:a", "close:a", "visible:a", "frame:a"}, {"shown", "ok", "no", "none"}},
            {"pinned and detached stays", {"word:a", "pin:a"}, {"shown", "yes"}},
            {"two bubbles apart", {"word:a", "sentence:b", "same:a", "close:a", "visible:b"},
             {"shown", "shown", "no", "ok", "yes"}},
            {"an unknown bubble", {"visible:z", "frame:z", "move:z", "close:z", "pin:z"},
             {"no", "none", "none", "ok", "no"}},
        });
    }
    void contract()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, answers);
        const std::unique_ptr<PanelHost> host = port(kind);
        QHash<QChar, PanelHost::PanelId> ids;
        QStringList got;
        for (const QString &op : steps)
            got << step(*host, ids, op);
        // Done before the comparison, because a failing QCOMPARE returns at once and would skip
        // it. Bubbles a step has already closed are closed a second time here, so the port has to
        // accept that.
        for (const PanelHost::PanelId id : ids)
            host->close(id);
        QCOMPARE(got, answers);
    }
};

QTEST_MAIN(PanelHostContractTest)
#include "tst_panelhostcontract.moc"
