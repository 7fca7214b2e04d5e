#pragma once

#include <QList>

// The sections of the AI tab, and which of them show for the chosen AI and
// its backup: the backup choice and the test only while a service other than
// the local model is chosen; a key section while its service is the chosen
// one or the backup (once when it is both); the costs while either is not
// the local model.
enum class AiSection { Provider, Backup, Local, Claude, OpenAI, DeepSeek, Usage, Test };

namespace AiTabSections {
// `provider`: the stored "aiProvider"; `backup`: the stored "aiBackup".
QList<AiSection> visible(qint64 provider, qint64 backup);
} // namespace AiTabSections
