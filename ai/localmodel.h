#pragma once

#include <QString>
#include <functional>
#include <optional>

class QObject;

// The model that answers on this machine. Linux has no system model: its
// stand-in is a local model server speaking the OpenAI chat interface at the
// configured address. It counts as available when it answered its model list
// within a short time at the last probe. Callbacks run on the main thread.
namespace Grammar {
using LocalAnswer = std::function<void(std::optional<QString>)>;

// The last probe's answer; starts a fresh probe (without waiting for it) when
// there was none for this address or it is older than half a minute.
bool appleModelAvailable();
// Asks the server for its model list now.
void probeLocalModel(std::function<void(bool)> done);
// Calls `changed` on the main thread, while `context` lives, with each probe
// answer that differs from the one before (the server came up, or went): what
// shows the model's state follows the probe instead of its first answer.
void watchLocalModel(QObject *context, std::function<void(bool available)> changed);
// While `context` lives and the model has not answered, asks the server
// again every few seconds: a server started after the program is found by
// what is waiting for it. Stops at the first answer, when `context` goes or
// when the local model is switched off. One wait per context.
void awaitLocalModel(QObject *context);
// The prompt as it stands, with the teacher instructions; none when the model
// is unavailable or fails. A server that does not answer at all counts as
// gone: the watchers hear so, and what awaited the model waits again.
void askAppleModel(const QString &prompt, LocalAnswer done);
// With the answer-language control and at most one rewrite.
void respondOnDevice(const QString &instructions, const QString &prompt, LocalAnswer done);
} // namespace Grammar
