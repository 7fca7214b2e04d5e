#include "translationmodel.h"

#include <QCoreApplication>
#include <QMetaObject>

void TranslationModel::publishLater(std::weak_ptr<TranslationModel> model,
                                    std::function<void(TranslationModel &)> publish)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // The weak reference is only locked on the main thread, where the model
    // is also released, so a model cannot vanish while it is being written.
    QMetaObject::invokeMethod(
        app,
        [model = std::move(model), publish = std::move(publish)] {
            if (const std::shared_ptr<TranslationModel> m = model.lock())
                publish(*m);
        },
        Qt::QueuedConnection);
}
