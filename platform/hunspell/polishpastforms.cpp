#include "polishpastforms.h"

namespace {

// A past form is the third person's form with the person's ending after it
// (poszli + śmy, szła + m, poszedł + em).
struct PersonEnding
{
    const char16_t *ending;
    const char16_t *third;
};
constexpr PersonEnding kPersons[] = {
    {u"liśmy", u"li"}, {u"liście", u"li"}, {u"łyśmy", u"ły"}, {u"łyście", u"ły"},
    {u"łam", u"ła"},   {u"łaś", u"ła"},    {u"łem", u"ł"},    {u"łeś", u"ł"},
};

} // namespace

QString PolishPastForms::thirdPerson(const QString &form)
{
    for (const PersonEnding &p : kPersons) {
        const QString ending = QString::fromUtf16(p.ending);
        if (form.size() > ending.size() && form.endsWith(ending))
            return form.chopped(ending.size()) + QString::fromUtf16(p.third);
    }
    return form;
}

bool PolishPastForms::hasPastEnding(const QString &form)
{
    const QString third = thirdPerson(form);
    for (const char16_t *ending : {u"ł", u"ła", u"ło", u"li", u"ły"}) {
        const QString e = QString::fromUtf16(ending);
        if (third.size() > e.size() + 1 && third.endsWith(e))
            return true;
    }
    return false;
}

QStringList PolishPastForms::goVerbInfinitives(const QString &form)
{
    const QString third = thirdPerson(form);
    for (const char16_t *ending : {u"szedł", u"szła", u"szło", u"szli", u"szły"}) {
        const QString e = QString::fromUtf16(ending);
        if (third.size() <= e.size() || !third.endsWith(e))
            continue;
        // The prefix keeps its vowel before the infinitive's consonants
        // where the past form drops it: weszła and wszedł, both wejść.
        const QString prefix = third.chopped(e.size());
        QStringList out{prefix + QStringLiteral("jść")};
        if (!prefix.endsWith(u'e'))
            out << prefix + QStringLiteral("ejść");
        return out;
    }
    return {};
}
