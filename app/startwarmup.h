#pragma once

#include <memory>

struct ShellHooks;
class PopupPanelHost;
class WordNature;

// The start's warm-up: the tables a first rest reads, loaded side by side on
// the preparation threads; one sample of each language read, read as its
// first word would be; and a bubble of each kind built and painted unseen,
// so that the first rest pays for none of it. Its samples are its own
// (`ReadingSample`): no measure of a first rest rests on them.
void fillWarmUpHooks(ShellHooks &h, const std::shared_ptr<PopupPanelHost> &panels,
                     const std::shared_ptr<WordNature> &nature);
