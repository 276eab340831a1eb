#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace torvixer {

/// A TCP socket on the loopback interface, for tests that must see or bend the bytes on the wire.
class Socket {
public:
    /// On a free port.
    static Socket listening();
    /// Not open when nobody listens there.
    static Socket connectedTo(int port);

    Socket(Socket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~Socket();

    bool isOpen() const { return descriptor >= 0; }
    int port() const;
    /// Not open once `shutDown` has been called, which also wakes a waiting caller.
    Socket accept() const;
    void shutDown() const;

    /// False once the peer has hung up, whether or not anything was sent since.
    bool hasPeer() const;
    /// False when the peer has hung up.
    bool send(std::string_view bytes) const;
    /// Appends what arrives next; false when the peer has hung up.
    bool receive(std::string& bytes) const;
    std::string receiveAll() const;

private:
    explicit Socket(int descriptor) : descriptor(descriptor) {}

    int descriptor;
};

}  // namespace torvixer
