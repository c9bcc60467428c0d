// mirelon-picture: decodes one picture file and fits it for the tree's display, for the program
// and the tool, which never decode a picture themselves. It limits its own memory and processor
// time before it reads a byte of the file, so a picture that would take the machine's memory or
// minutes of work (a hostile drawing, a decompression bomb) ends here, and says which limit it
// met by its exit status. Its output is the fitted picture or the refusal (image/PictureHelper.h).
//
//   mirelon-picture --memory MEGABYTES --seconds SECONDS -- FILE

#include "base/ProcessLimits.h"
#include "base/Translations.h"
#include "image/Picture.h"
#include "image/PictureHelper.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

// Every refused allocation is noted: a decoder that meets one mostly gives up with words of its
// own ("Unable to read image data"), and the limit met is what the user should hear. With glibc,
// the program's own malloc stands before the library's for every library of the process.
bool refusedAllocation = false;

#if defined(__GLIBC__) && !defined(MIRELON_ADDRESS_SANITIZER)
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *old, size_t size);

void *malloc(size_t size)
{
    void *p = __libc_malloc(size);
    refusedAllocation |= !p && size > 0;
    return p;
}

void *calloc(size_t count, size_t size)
{
    void *p = __libc_calloc(count, size);
    refusedAllocation |= !p && count > 0 && size > 0;
    return p;
}

void *realloc(void *old, size_t size)
{
    void *p = __libc_realloc(old, size);
    refusedAllocation |= !p && size > 0;
    return p;
}
}
#endif

namespace {

[[noreturn]] void endOutOfMemory()
{
    std::_Exit(picture::kHelperOutOfMemory);
}

// Qt's containers throw at a refused allocation; where that meets code built without exceptions,
// it ends here.
[[noreturn]] void terminated()
{
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc &) {
            endOutOfMemory();
        } catch (...) {
        }
    }
    std::abort();
}

#ifndef _WIN32
void outOfTime(int)
{
    std::_Exit(picture::kHelperOutOfTime);
}
#endif

bool positiveNumber(const char *text, long long largest, long long &value)
{
    char *end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value > 0 && value <= largest;
}

} // namespace

int main(int argc, char *argv[])
{
    long long megabytes = 0, seconds = 0;
    if (argc != 7 || std::strcmp(argv[1], "--memory") != 0 || !positiveNumber(argv[2], 1 << 20, megabytes)
        || std::strcmp(argv[3], "--seconds") != 0 || !positiveNumber(argv[4], 3600, seconds)
        || std::strcmp(argv[5], "--") != 0) {
        std::fputs("usage: mirelon-picture --memory MEGABYTES --seconds SECONDS -- FILE\n", stderr);
        return picture::kHelperUsage;
    }
    // Before anything else: no byte of the file is read without the limits.
    process::limitThisProcess(megabytes * 1024 * 1024, int(seconds));
#ifndef _WIN32
    std::signal(SIGXCPU, outOfTime);
#endif
    std::set_new_handler(endOutOfMemory);
    std::set_terminate(terminated);
    // What the decoders complain of is not anyone's to read.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    // The windowing part of Qt, on no screen: its fonts draw a drawing's text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Refusals in the language of the program's texts, which the program names; English without.
    const QString language = qEnvironmentVariable(picture::kHelperLanguageVariable);
    if (!language.isEmpty()) {
        QLocale::setDefault(QLocale(language));
        translations::installTranslations();
    }
    const picture::LoadedPicture loaded = picture::loadWorkingPicture(QCoreApplication::arguments().value(6));
    if (loaded.working.isNull() && refusedAllocation)
        return picture::kHelperOutOfMemory;

#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const QByteArray reply = picture::helperReply(loaded);
    if (std::fwrite(reply.constData(), 1, size_t(reply.size()), stdout) != size_t(reply.size()) || std::fflush(stdout) != 0)
        std::_Exit(EXIT_FAILURE);
    // Nothing is left to tidy for anyone: whatever a decoder kept is the system's to take back
    // (and a leak check's verdict on Qt's insides must not become this picture's).
    std::_Exit(loaded.working.isNull() ? picture::kHelperRefused : 0);
}
