#pragma once

#include <QImage>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <optional>

// An idea or a problem the user sends from the report window: one JSON POST
// to the product server's "/v1/feedback" holding what the form showed (the
// text, the system block, the log the user saw, the images) and nothing else.
namespace Feedback {

inline constexpr int kMaxSide = 1600;
inline constexpr double kJpegQuality = 0.82;
inline constexpr int kTimeoutMs = 60000;

// The image reduced to at most `maxSide` pixels on its longest side (never
// enlarged, never below 1 pixel), drawn on white and encoded as base64 JPEG;
// none when it cannot be encoded.
std::optional<QString> encodeImage(const QImage &image, int maxSide = kMaxSide);
// The size `encodeImage` gives an image of `size`.
QSize targetSize(QSize size, int maxSide = kMaxSide);

// The 7 members of the request.
QJsonObject body(const QString &message, const QString &log, const QStringList &images);

// Posts the body; `done` gets the server's object (with "_status"), or
// exactly {"error": "offline"} when no base address answered. Main thread.
void send(const QString &message, const QString &log, const QStringList &images,
          std::function<void(QJsonObject)> done);

// The outcome line the report window shows for a reply, and whether it
// is a failure.
struct Outcome
{
    bool ok = false;
    QString line;
};
Outcome outcome(const QJsonObject &reply);

} // namespace Feedback
