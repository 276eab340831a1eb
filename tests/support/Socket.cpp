/*
 * Wraps one loopback TCP descriptor, which the object owns and closes when destroyed. Failures
 * after setup show up as a socket that is not open or as a false result, and only `listening`
 * throws.
 */
#include "support/Socket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace torvixer {
namespace {

int newDescriptor() {
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

/// Binds or connects.
bool attach(decltype(&connect) operation, int descriptor, int port) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    return operation(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

Socket Socket::listening() {
    Socket socket(newDescriptor());
    // Port 0 lets the kernel pick a free port, which `port` reads back.
    if (!attach(bind, socket.descriptor, 0) || listen(socket.descriptor, SOMAXCONN) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    return socket;
}

Socket Socket::connectedTo(int port) {
    Socket socket(newDescriptor());
    // On failure the local `socket` still closes its descriptor as it goes out of scope.
    return attach(connect, socket.descriptor, port) ? std::move(socket) : Socket(-1);
}

Socket::~Socket() {
    if (isOpen()) close(descriptor);
}

int Socket::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

Socket Socket::accept() const {
    return Socket(accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC));
}

void Socket::shutDown() const {
    shutdown(descriptor, SHUT_RDWR);
}

bool Socket::hasPeer() const {
    pollfd entry{descriptor, POLLRDHUP, 0};
    // A zero timeout makes this a glance, not a wait. Hang-ups and errors are reported besides
    // `POLLRDHUP`, so a result of 0 means that none has happened.
    return poll(&entry, 1, 0) == 0;
}

bool Socket::send(std::string_view bytes) const {
    while (!bytes.empty()) {
        // Without `MSG_NOSIGNAL`, writing to a closed peer would raise SIGPIPE and end the test
        // process.
        const ssize_t sent = ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

bool Socket::receive(std::string& bytes) const {
    std::array<char, 16 * 1024> chunk;
    const ssize_t count = recv(descriptor, chunk.data(), chunk.size(), 0);
    if (count > 0) bytes.append(chunk.data(), count);
    return count > 0;
}

std::string Socket::receiveAll() const {
    // Blocks until the peer closes its side or the connection fails.
    std::string bytes;
    while (receive(bytes)) continue;
    return bytes;
}

}  // namespace torvixer
