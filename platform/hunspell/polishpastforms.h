#pragma once

#include <QString>
#include <QStringList>

// The shapes of Polish past forms, which the Polish Hunspell dictionary
// reads only in part: it lists some -szedł/-szła forms of the -jść verbs as
// words of their own (przeszedł, zeszła) and reads others as the adjective
// they also spell (podeszła: podeszły). Forms are asked lower case.
namespace PolishPastForms {

// The third person's form of a past form with a person's ending after it
// (poszliśmy → poszli, szłam → szła, przeszedłem → przeszedł); the form
// itself otherwise.
QString thirdPerson(const QString &form);
// Whether the form ends as a past form does: -ł, -ła, -ło, -li, -ły, with or
// without a person's ending.
bool hasPastEnding(const QString &form);
// The infinitives an -szedł, -szła, -szło, -szli or -szły form of a
// prefixed -jść verb may come from, to be checked against the dictionary
// (przeszedł: przejść; wszedł: wjść, wejść); none for other forms.
QStringList goVerbInfinitives(const QString &form);

} // namespace PolishPastForms
