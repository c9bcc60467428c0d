#pragma once

// Pictures are decoded and fitted in a helper process of the program's own (mirelon-picture),
// never in the program itself: a picture file is hostile, and what a decoder costs does not
// follow a file's size (a 10 KB drawing can take minutes and gigabytes to draw). The helper caps
// its own memory and processor time before it reads a byte, and the program ends it at a time
// limit of its own, so no picture holds the machine or the window. The helper writes the fitted
// picture (at most 480 x 272) or its refusal to its standard output.

#include "image/Picture.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>

class QTimer;

namespace picture {

struct HelperLimits {
    // The most memory the helper may allocate: a progressive JPEG of 16384 x 12288 pixels, the
    // largest accepted, needs about 750 MB for its coefficients.
    int memoryMegabytes = 1024;
    // The most processor time; the program waits a few seconds longer before ending it, for a
    // helper held up without working (a file on a stalled network share).
    int seconds = 20;
};

// The helper's exit statuses besides 0 (a picture on its output).
enum HelperExit { kHelperRefused = 1, kHelperUsage = 2, kHelperOutOfMemory = 3, kHelperOutOfTime = 4 };

// The variable of the helper's environment that names the language of the program's texts (de,
// sv; en or none: English as written): the helper writes its refusals in it.
constexpr char kHelperLanguageVariable[] = "MIRELON_PICTURE_LANGUAGE";

// What the helper writes: the picture's size and its rows of RGB, or the refusal's text.
QByteArray helperReply(const LoadedPicture &loaded);
// The helper's output read back; anything malformed is a refusal, never a picture.
LoadedPicture readHelperReply(const QByteArray &reply);

// Where the helper is: beside the program (a build, Windows, a macOS bundle), or in the libexec
// folder beside its bin folder (an installed Linux program).
QString pictureHelperPath();

// One picture decoded by the helper. start() returns at once; finished() comes once, whatever
// happens (a refusal, a helper stopped at a limit, one that would not start). A new start() or
// cancel() ends the helper at work and drops its result.
class PictureLoad : public QObject {
    Q_OBJECT
public:
    explicit PictureLoad(QObject *parent = nullptr);
    ~PictureLoad() override;
    void start(const QString &path, const HelperLimits &limits = {});
    void cancel();
    bool running() const { return m_process != nullptr; }
    const QString &path() const { return m_path; }
    // Waits for the helper started, calling `whileWaiting` every few tens of milliseconds, and
    // returns its result (finished() comes too). Never longer than the limits allow.
    LoadedPicture wait(const std::function<void()> &whileWaiting = {});

signals:
    void finished(const picture::LoadedPicture &loaded);

private:
    void collect();
    void ended(int exitCode, QProcess::ExitStatus status);
    void failedToStart();
    void expire();
    void finish(const LoadedPicture &loaded);

    QProcess *m_process = nullptr;
    QTimer *m_timer = nullptr;
    QDeadlineTimer m_deadline;
    QByteArray m_output;
    QString m_path;
    HelperLimits m_limits;
    bool m_expired = false;
    bool m_overflow = false;
    LoadedPicture m_result;
};

// A picture file decoded and fitted by the helper, waiting for it (see PictureLoad::wait).
LoadedPicture loadPicture(const QString &path, const HelperLimits &limits = {},
                          const std::function<void()> &whileWaiting = {});

} // namespace picture
