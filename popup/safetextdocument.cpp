/*
 * Answers a resource request with an invalid variant after recording its URL.
 */
#include "safetextdocument.h"

QVariant SafeTextDocument::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(type);
    m_refused.append(name);
    return {};
}
