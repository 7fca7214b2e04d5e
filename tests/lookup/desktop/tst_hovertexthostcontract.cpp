/*
 * Plays short scripts of steps on a HoverTextHost and compares the texts it answers. contract()
 * has port() build the host a row names, passes each step to step(), which makes the matching call
 * and turns the outcome into a word, then checks the whole list at once. The adapter works on a
 * lookup owned by the test object, so that lookup has to outlive the host.
 */
#include "lookup/lookupfakes.h"
#include "contractrows.h"
#include "lookuptexthost.h"
#include "popup/fakehovertexthost.h"
#include "testplatform.h"

#include <QTest>
#include <memory>

// The readable texts' port to the lookup, one table run against the views'
// fake and against the program's adapter over a real lookup: what the views'
// tests assume of the fake is what the lookup answers.
class HoverTextHostContractTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    std::unique_ptr<LookupRig> m_rig;

    std::unique_ptr<HoverTextHost> port(const QString &kind)
    {
        if (kind == u"fake")
            return std::make_unique<FakeHoverTextHost>();
        // The lambda below reads m_rig at each call, so the rig is in place before the host
        // exists. The host is a local of contract() and is gone when cleanup() resets the rig.
        m_rig = std::make_unique<LookupRig>();
        return std::make_unique<LookupTextHost>([this]() -> Lookup & { return *m_rig->lookup; });
    }

    static QString step(HoverTextHost &host, const QString &op)
    {
        const QString name = op.section(u':', 0, 0);
        // Everything after the first colon, further colons included: "keep:chat" gives "chat",
        // while "key" and "word:" both give an empty text.
        const QString text = op.section(u':', 1);
        const auto key = [&host] { return host.openSentenceKey().value_or(QStringLiteral("none")); };
        if (name == u"key")
            return key();
        if (name == u"keep")
            return host.keepForSentence(text) ? QStringLiteral("kept") : QStringLiteral("not kept");
        if (name == u"structure")
            return host.keepStructure(text) ? QStringLiteral("kept") : QStringLiteral("not kept");
        // Clearing is observed through the key read just after it, as are the two lookups below.
        if (name == u"anchor") {
            host.clearAnchor();
            return key();
        }
        if (name == u"word") {
            host.lookupWord(text);
            return key();
        }
        if (name == u"text") {
            host.lookupText(text);
            return key();
        }
        // No row expects this answer, so a misspelt step fails the comparison.
        return QStringLiteral("?");
    }

private slots:
    void initTestCase() { m_platform.install(); }
    void cleanup() { m_rig.reset(); }

    void contract_data()
    {
        addContractRows({"fake", "lookup"}, {
            {"no sentence open", {"key", "keep:chat"}, {"none", "not kept"}},
            {"no structure without a sentence", {"structure:ne … que"}, {"not kept"}},
            {"the anchor cleared", {"anchor", "keep:chat"}, {"none", "not kept"}},
            {"a word opened is no sentence", {"word:chat", "keep:chat"}, {"none", "not kept"}},
            {"an empty word", {"word:", "text:", "keep:"}, {"none", "none", "not kept"}},
        });
    }
    void contract()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, answers);
        const std::unique_ptr<HoverTextHost> host = port(kind);
        QStringList got;
        for (const QString &op : steps)
            got << step(*host, op);
        QCOMPARE(got, answers);
    }
};

QTEST_MAIN(HoverTextHostContractTest)
#include "tst_hovertexthostcontract.moc"
