/*
 * Holds the fake chip and the real chip window to the same behaviour, so that lookup tests using
 * the fake can rely on it. A row is a list of steps written as text. contract() builds the port
 * for the row's kind, plays the steps in order and collects one answer for each, then compares the
 * whole list.
 */
#include "lookup/lookupfakes.h"
#include "contractrows.h"
#include "selectionchipwindow.h"
#include "testplatform.h"

#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <memory>

// The selection's chip port, one table run against the lookup tests' fake
// and against the program's chip window: where the chip is, and which action
// a click on it runs.
class SelectionChipContractTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

    // The host is driven through the common interface. Position and click are not part of it, so
    // each kind supplies its own functions for them.
    struct Port
    {
        std::unique_ptr<SelectionChipHost> host;
        std::function<std::optional<QPoint>()> shownAt;
        std::function<void()> click;
    };

    static Port port(const QString &kind)
    {
        Port p;
        if (kind == u"fake") {
            auto fake = std::make_unique<FakeChip>();
            // Taken before the pointer is moved into the port. The move leaves the object where it
            // is, so the functions stay valid as long as the port holds its host.
            FakeChip *f = fake.get();
            p.shownAt = [f]() -> std::optional<QPoint> {
                return f->shownAt ? std::optional(f->shownAt->toPoint()) : std::nullopt;
            };
            p.click = [f] {
                if (f->fire)
                    f->fire();
            };
            p.host = std::move(fake);
            return p;
        }
        auto chip = std::make_unique<SelectionChipWindow>();
        SelectionChipWindow *c = chip.get();
        p.shownAt = [c]() -> std::optional<QPoint> {
            // Without a window, or with a hidden one, the chip counts as not shown.
            return c->window() && c->window()->isVisible() ? std::optional(c->window()->pos()) : std::nullopt;
        };
        p.click = [c] {
            if (QWidget *w = c->window())
                if (auto *button = w->findChild<QToolButton *>())
                    button->click();
        };
        p.host = std::move(chip);
        return p;
    }

private slots:
    void initTestCase() { m_platform.install(); }

    void contract_data()
    {
        // Showing and hiding answer with an empty string, "where" with the position or "hidden",
        // and "click" with the action run: show:10,20:a then click gives "" and "a".
        addContractRows({"fake", "window"}, {
            {"shown beside the selection", {"show:206,104:a", "where"}, {"", "206,104"}},
            {"hidden", {"show:206,104:a", "hide", "where"}, {"", "", "hidden"}},
            {"a click runs its action", {"show:10,20:a", "click"}, {"", "a"}},
            {"a hidden chip runs nothing", {"show:10,20:a", "hide", "click"}, {"", "", ""}},
            {"shown again, elsewhere, with a new action", {"show:1,1:a", "show:10,20:b", "where", "click"},
             {"", "", "10,20", "b"}},
        });
    }
    void contract()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, answers);
        QString fired; // the action a click ran; outlives the chip's actions
        Port p = port(kind);
        QStringList got;
        for (const QString &op : steps) {
            const QStringList parts = op.split(u':');
            if (parts[0] == u"show") {
                const QStringList xy = parts[1].split(u',');
                const QString action = parts[2];
                // The action's name is copied, because it is used by a later step, when this
                // step's variables are gone.
                p.host->show(QPointF(xy[0].toDouble(), xy[1].toDouble()), [&fired, action] { fired = action; });
                got << QString();
            } else if (parts[0] == u"hide") {
                p.host->hide();
                got << QString();
            } else if (parts[0] == u"where") {
                const std::optional<QPoint> at = p.shownAt();
                got << (at ? QStringLiteral("%1,%2").arg(at->x()).arg(at->y()) : QStringLiteral("hidden"));
            } else if (parts[0] == u"click") {
                // Cleared first, so that a click that runs nothing answers with an empty string
                // and not with an earlier action.
                fired.clear();
                p.click();
                got << fired;
            }
        }
        QCOMPARE(got, answers);
    }
};

QTEST_MAIN(SelectionChipContractTest)
#include "tst_selectionchipcontract.moc"
