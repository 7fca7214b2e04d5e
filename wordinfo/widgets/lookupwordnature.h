#pragma once

#include "lookupports.h"
#include "natureinfo.h"

// The lookup's part-of-speech port over NatureInfo::detect: the glosses of
// every entry of a Chinese word, the definition text of another word.
class LookupWordNature : public WordNature
{
public:
    explicit LookupWordNature(NatureSources sources);
    Answer detect(const HoverResult &result) const override;

private:
    NatureSources m_sources;
};
