/*
 * Lists the sections to show for a main and a backup provider, in display order, adding each at
 * most once.
 */
#include "aitabsections.h"

// For example, visible(0, 2) gives Provider, Local, OpenAI, Usage.
QList<AiSection> AiTabSections::visible(qint64 provider, qint64 backup)
{
    QList<AiSection> out{AiSection::Provider};
    if (provider != 0)
        out << AiSection::Backup;
    else
        out << AiSection::Local;
    if (provider == 1 || backup == 1)
        out << AiSection::Claude;
    if (provider == 2 || backup == 2)
        out << AiSection::OpenAI;
    if (provider == 3 || backup == 3)
        out << AiSection::DeepSeek;
    if (provider != 0 || backup != 0)
        out << AiSection::Usage;
    if (provider != 0)
        out << AiSection::Test;
    return out;
}
