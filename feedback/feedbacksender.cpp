/*
 * Prepares a user's report, posts it and words the result. Pictures are first shrunk and encoded
 * one by one into base64 strings, which the caller passes on with the message and log; these
 * become one JSON object, sent in a single request. The reply comes back as a JSON object that is
 * then turned into the line to display.
 */
#include "feedbacksender.h"

#include "bugreport.h"
#include "deviceid.h"
#include "loc.h"
#include "serverclient.h"
#include "updater.h"

#include <QBuffer>
#include <QImageWriter>
#include <QJsonArray>
#include <QPainter>
#include <algorithm>

namespace Feedback {

// One factor serves both sides, and fractions are cut off: with a limit of 1600, 3200 by 1000
// becomes 1600 by 500. The floor of 1 matters for thin images: 3200 by 1 would otherwise become
// 1600 by 0.
QSize targetSize(QSize size, int maxSide)
{
    const int w = size.width();
    const int h = size.height();
    const double scale = std::min(1.0, double(maxSide) / double(std::max(w, h)));
    return QSize(std::max(1, int(w * scale)), std::max(1, int(h * scale)));
}

std::optional<QString> encodeImage(const QImage &image, int maxSide)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0 || maxSide <= 0)
        return std::nullopt;
    const QSize target = targetSize(image.size(), maxSide);
    // No alpha channel: transparent parts come out white.
    QImage canvas(target, QImage::Format_RGB32);
    // The canvas is null when its memory could not be allocated.
    if (canvas.isNull())
        return std::nullopt;
    canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the writer reads the canvas.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRect(QPoint(0, 0), target), image);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(int(kJpegQuality * 100));
    if (!writer.write(canvas) || jpeg.isEmpty())
        return std::nullopt;
    return QString::fromLatin1(jpeg.toBase64());
}

// The system information is joined to the user's text after a blank line, so "message" is not
// empty even when the user typed nothing.
QJsonObject body(const QString &message, const QString &log, const QStringList &images)
{
    QJsonArray list;
    for (const QString &data : images)
        list.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("image/jpeg")}, {QStringLiteral("data"), data}});
    return QJsonObject{
        {QStringLiteral("device"), DeviceId::get()},
        {QStringLiteral("version"), Updater::shared().currentBuild()},
        {QStringLiteral("platform"), QStringLiteral("linux")},
        {QStringLiteral("lang"), Loc::contentLang(Loc::lang())},
        {QStringLiteral("message"), message + QStringLiteral("\n\n") + BugReport::systemInfo()},
        {QStringLiteral("log"), log},
        {QStringLiteral("images"), list},
    };
}

void send(const QString &message, const QString &log, const QStringList &images,
          std::function<void(QJsonObject)> done)
{
    ServerClient::post(QStringLiteral("/v1/feedback"), body(message, log, images), kTimeoutMs,
                       [done = std::move(done)](QJsonObject reply) {
                           // No server answered: the transport's own object, reduced
                           // to the one member the window reads.
                           if (!reply.contains(u"_status"))
                               reply = QJsonObject{{QStringLiteral("error"), reply.value(u"error").toString(
                                                                                  QStringLiteral("offline"))}};
                           done(reply);
                       });
}

Outcome outcome(const QJsonObject &reply)
{
    // Only a JSON true counts as success; a string or number under "ok" falls through to the
    // failures.
    if (reply.value(u"ok").isBool() && reply.value(u"ok").toBool())
        return {true, QStringLiteral("✅ ") + Loc::t(QStringLiteral("Envoyé, merci ! On lit tout."))};
    const QString error = reply.value(u"error").toString();
    if (error == u"too_many" || error == u"slow_down")
        return {false, Loc::t(QStringLiteral("Tu as déjà envoyé beaucoup de messages aujourd'hui : réessaie demain."))};
    // Every other error ends here, "offline" and codes unknown to this function alike.
    return {false, Loc::t(QStringLiteral("Pas envoyé : vérifie ta connexion à Internet."))};
}

} // namespace Feedback
