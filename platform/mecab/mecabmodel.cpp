#include "mecabmodel.h"

#include <mecab.h>

#include <memory>
#include <mutex>

namespace {

MeCab::Model *model()
{
    static std::once_flag once;
    static std::unique_ptr<MeCab::Model> m;
    std::call_once(once, [] {
        // The system's mecabrc names the installed dictionary.
        m.reset(MeCab::createModel(""));
    });
    return m.get();
}

} // namespace

bool MecabModel::available()
{
    return model() != nullptr;
}

std::optional<QList<MecabModel::Token>> MecabModel::parse(const QString &text)
{
    MeCab::Model *m = model();
    if (!m)
        return std::nullopt;
    std::unique_ptr<MeCab::Tagger> tagger(m->createTagger());
    std::unique_ptr<MeCab::Lattice> lattice(m->createLattice());
    if (!tagger || !lattice)
        return std::nullopt;

    const QByteArray utf8 = text.toUtf8();
    lattice->set_sentence(utf8.constData(), size_t(utf8.size()));
    if (!tagger->parse(lattice.get()))
        return std::nullopt;

    QList<Token> out;
    const char *begin = lattice->sentence();
    for (const MeCab::Node *node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE || node->length == 0)
            continue;
        Token t;
        // Blanks MeCab skipped before the token count in the offset.
        t.start = QString::fromUtf8(begin, node->surface - begin).size();
        t.surface = QString::fromUtf8(node->surface, node->length);
        t.features = QString::fromUtf8(node->feature).split(u',');
        out.append(std::move(t));
    }
    return out;
}
