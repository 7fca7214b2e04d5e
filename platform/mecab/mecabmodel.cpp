#include "mecabmodel.h"

#include "builtonce.h"

#include <mecab.h>

#include <memory>

namespace {

const MeCab::Model *model()
{
    // The Japanese reading is prepared ahead on a lowered thread: a rest
    // that asks meanwhile loads the model itself rather than wait for it.
    static BuiltOnce<MeCab::Model> built;
    return built
        .get([](const auto &) {
            // The system's mecabrc names the installed dictionary.
            return std::shared_ptr<const MeCab::Model>(MeCab::createModel(""));
        })
        .get();
}

} // namespace

bool MecabModel::available()
{
    return model() != nullptr;
}

std::optional<QList<MecabModel::Token>> MecabModel::parse(const QString &text)
{
    const MeCab::Model *m = model();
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
