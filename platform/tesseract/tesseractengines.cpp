#include "tesseractengines.h"

#include "tesseractlibrary.h"

#include <QFileInfo>

void TesseractEngines::Deleter::operator()(tesseract::TessBaseAPI *api) const
{
    // An engine exists only once the library is open.
    const TesseractLibrary *library = api ? TesseractLibrary::get() : nullptr;
    if (!library)
        return;
    library->end(api);
    library->destroy(api);
}

TesseractEngines::Lease::Lease(TesseractEngines *owner, QString model, Api api)
    : m_owner(owner), m_model(std::move(model)), m_api(std::move(api))
{
}

TesseractEngines::Lease::~Lease()
{
    if (m_api && m_owner) {
        TesseractLibrary::get()->clear(m_api.get());
        m_owner->giveBack(m_model, std::move(m_api));
    }
}

TesseractEngines::TesseractEngines(QString modelDir) : m_modelDir(std::move(modelDir)) {}

TesseractEngines::~TesseractEngines() = default;

bool TesseractEngines::hasModel(const QString &model) const
{
    return QFileInfo::exists(m_modelDir + QLatin1Char('/') + model + QStringLiteral(".traineddata"));
}

TesseractEngines::Api TesseractEngines::load(const QString &model) const
{
    const TesseractLibrary *library = TesseractLibrary::get();
    if (!library || !hasModel(model))
        return {};
    // Setting up an engine writes the library's global parameters
    // ("debug_file" among them, whichever engine sets it): passes that load
    // their models at the same time, on a first capture, would write the
    // same strings from several threads at once. Engines load one at a
    // time; reading stays parallel.
    static QMutex loading;
    QMutexLocker lock(&loading);
    // Stopped while this load waited for another one.
    if (stopped())
        return {};
    Api api(library->create());
    if (!api)
        return {};
    // The library reports its guesses on stderr; nobody reads them.
    library->setVariable(api.get(), "debug_file", "/dev/null");
    if (library->init(api.get(), m_modelDir.toLocal8Bit().constData(), model.toLatin1().constData(),
                      tesseract::OEM_LSTM_ONLY)
        != 0)
        return {};
    return api;
}

TesseractEngines::Lease TesseractEngines::lend(const QString &model)
{
    if (stopped())
        return Lease(this, model, {});
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_idle.find(model);
        if (it != m_idle.end() && !it->second.empty()) {
            Api api = std::move(it->second.back());
            it->second.pop_back();
            return Lease(this, model, std::move(api));
        }
    }
    // Loading takes long: never under the lock.
    return Lease(this, model, load(model));
}

void TesseractEngines::giveBack(const QString &model, Api api)
{
    QMutexLocker lock(&m_mutex);
    m_idle[model].push_back(std::move(api));
}

void TesseractEngines::warmUp(const QStringList &models)
{
    for (const QString &model : models) {
        Lease lease = lend(model);
        if (!lease)
            continue;
        // One small read: the first read of an engine sets up what later
        // reads reuse.
        constexpr int w = 48, h = 24;
        std::vector<unsigned char> pixels(w * h, 255);
        for (int y = 8; y < 16; ++y)
            for (int x = 8; x < 40; x += 6)
                pixels[y * w + x] = pixels[y * w + x + 1] = 0;
        const TesseractLibrary *library = TesseractLibrary::get();
        library->setPageSegMode(lease.get(), tesseract::PSM_SINGLE_LINE);
        library->setImage(lease.get(), pixels.data(), w, h, 1, w);
        library->setSourceResolution(lease.get(), 96);
        library->recognize(lease.get(), nullptr);
    }
}
