/*
 * Lets the gloss translation write its rows into a bubble's translation model through an adapter.
 * The adapter holds the model weakly and locks it in each call, so a late answer neither keeps a
 * closed bubble's model alive nor touches a dead one. Single rows are changed by editing a copy of
 * the item list and setting it back whole.
 */
#include "glosslinetranslator.h"

#include "glosstranslation.h"
#include "translationmodel.h"
#include "translationrows.h"

namespace {

// The model's items as the gloss translation's rows.
class ModelRows : public TranslationRows
{
public:
    explicit ModelRows(std::weak_ptr<TranslationModel> model) : m_model(std::move(model)) {}

    bool alive() const { return !m_model.expired(); }

    void setRows(const QList<Row> &rows) override
    {
        const auto m = m_model.lock();
        if (!m)
            return;
        // Replaces the whole list: new items carry only an id, a label and a text, and what
        // earlier items held is lost.
        QList<TranslationModel::Item> items;
        for (const Row &r : rows)
            items.append({r.id, r.label, r.text, {}, {}, std::nullopt});
        m->setItems(items);
    }

    void setPhrase(const QString &id, const QString &phrase) override
    {
        change(id, [&](TranslationModel::Item &item) { item.phrase = phrase; });
    }

    // Gives the first item with this id, or nothing when the id is unknown or the model is gone.
    std::optional<Line> line(const QString &id) const override
    {
        const auto m = m_model.lock();
        if (!m)
            return std::nullopt;
        for (const TranslationModel::Item &item : m->items())
            if (item.id == id)
                return Line{item.id, item.text, item.candidates, item.more, item.source};
        return std::nullopt;
    }

    // Leaves the item's label and phrase as they are.
    void setLine(const Line &line) override
    {
        change(line.id, [&](TranslationModel::Item &item) {
            item.text = line.text;
            item.candidates = line.candidates;
            item.more = line.more;
            item.source = line.source;
        });
    }

    void onResize() override
    {
        if (const auto m = m_model.lock())
            m->onResize();
    }

private:
    // Edits every item with this id. An unknown id changes no item, yet the list is still set
    // again.
    template <typename F>
    void change(const QString &id, F &&edit)
    {
        const auto m = m_model.lock();
        if (!m)
            return;
        QList<TranslationModel::Item> items = m->items();
        for (TranslationModel::Item &item : items)
            if (item.id == id)
                edit(item);
        m->setItems(items);
    }

    std::weak_ptr<TranslationModel> m_model;
};

} // namespace

void GlossLineTranslator::translate(const std::shared_ptr<TranslationModel> &model, const QString &word,
                                    const QString &lang, const QString &context,
                                    const std::optional<QStringList> &targets,
                                    const std::optional<QString> &reading)
{
    // The rows live as long as some step of the translation may still ask
    // for them; they answer nothing once the bubble's model is gone.
    auto rows = std::make_shared<ModelRows>(model);
    // The closure shares ownership of the rows and gives out a bare pointer, null once the model
    // is gone, so each step should ask again instead of keeping it.
    translateWithSystem(word, lang, context,
                        [rows]() -> TranslationRows * { return rows->alive() ? rows.get() : nullptr; }, targets,
                        reading);
}

void GlossLineTranslator::showPending(const std::shared_ptr<TranslationModel> &model, const QString &lang,
                                      const std::optional<QStringList> &targets)
{
    // A temporary adapter is enough, as the rows are written before this statement ends.
    ModelRows(model).setRows(pendingRows(lang, targets));
}
