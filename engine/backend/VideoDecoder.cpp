/*
 * Has ffmpeg decode an MP4 and collects the raw frames from a pipe. `start` writes the file into
 * memory, spawns the child with that as standard input and the pipe as standard output, and hands
 * the child and the read end to the decoder. `nextFrame` then gathers bytes over as many calls as
 * a picture takes, and the destructor ends the child.
 */
#include "engine/backend/VideoDecoder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <span>

namespace engine::backend {
namespace {

constexpr int kPipeBytes = 1 << 20;

// Owns a file descriptor, so each return from `start` closes what is still held. A negative
// number, from a failed call or after `release`, owns nothing.
class Descriptor {
public:
    explicit Descriptor(int number) : mNumber(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (mNumber >= 0)
            close(mNumber);
    }

    [[nodiscard]] int get() const { return mNumber; }
    [[nodiscard]] int release() { return std::exchange(mNumber, -1); }

private:
    int mNumber;
};

// Raw video has no marks between frames, so the scale and the rgba format must give exactly the
// width * height * 4 bytes that `nextFrame` counts.
std::vector<std::string> commandFor(int width, int height, bool loops) {
    const std::string filters = "fps=" + std::to_string(VideoDecoder::kFramesPerSecond) +
                                ",scale=" + std::to_string(width) + ":" + std::to_string(height);
    // Standard input is opened as a file, because an MP4 cannot be read without seeking.
    // clang-format off
    return {"ffmpeg", "-nostdin", "-xerror", "-loglevel", "quiet", "-threads", "1",
            "-protocol_whitelist", "file", "-f", "mp4", "-stream_loop", loops ? "-1" : "0", "-i", "file:/dev/stdin",
            "-an", "-vf", filters, "-pix_fmt", "rgba", "-f", "rawvideo", "pipe:1"};
    // clang-format on
}

std::optional<pid_t> spawn(std::vector<std::string> command, int input, int output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::start(std::string_view mp4, int width, int height, bool loops) {
    const Descriptor file(memfd_create("video", MFD_CLOEXEC));
    std::array<int, 2> ends{};
    if (write(file.get(), mp4.data(), mp4.size()) != std::ssize(mp4) || pipe2(ends.data(), O_CLOEXEC) != 0)
        return nullptr;
    Descriptor ours(ends[0]);
    const Descriptor theirs(ends[1]);
    // Only the read end stops blocking. ffmpeg still waits on a full pipe, which is what holds its
    // decoding back.
    fcntl(ours.get(), F_SETFL, O_NONBLOCK);
    fcntl(ours.get(), F_SETPIPE_SZ, kPipeBytes);
    const auto child = spawn(commandFor(width, height, loops), file.get(), theirs.get());
    return child ? std::make_unique<VideoDecoder>(*child, ours.release(), width, height) : nullptr;
}

VideoDecoder::VideoDecoder(pid_t child, int pipe, int width, int height)
    : mChild(child), mPipe(pipe), mFrame{width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)} {}

VideoDecoder::~VideoDecoder() {
    close(mPipe);
    // Killed first, so that the wait is short; the wait keeps a zombie from staying behind.
    kill(mChild, SIGKILL);
    waitpid(mChild, nullptr, 0);
}

std::optional<Bitmap> VideoDecoder::nextFrame() {
    const auto bytes = std::as_writable_bytes(std::span(mFrame.pixels));
    while (mBytesRead < bytes.size()) {
        const ssize_t count = read(mPipe, bytes.data() + mBytesRead, bytes.size() - mBytesRead);
        // An empty pipe gives -1 and a closed one 0. Either way the partial frame stays in
        // `mFrame`, and the next call goes on at `mBytesRead`.
        if (count <= 0)
            return std::nullopt;
        mBytesRead += static_cast<std::size_t>(count);
    }
    mBytesRead = 0;
    return mFrame;
}

} // namespace engine::backend
