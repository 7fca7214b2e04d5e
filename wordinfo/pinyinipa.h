#pragma once

#include <QString>

// Numbered pinyin ("ni3 hao3") to a broad IPA with Chao tone letters
// ("ni˨˩˦ xɑu˨˩˦"); a syllable it cannot read comes out as it was. Pure,
// any thread.
namespace Phonetics {

QString pinyinIPA(const QString &pinyin);

} // namespace Phonetics
