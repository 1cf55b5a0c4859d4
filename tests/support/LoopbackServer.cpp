/*
 * Answers HTTP requests on the loopback address from a fixed map of responses, on a thread of its
 * own. The constructor opens the listening socket before it starts the thread, and Serve then
 * handles one client at a time. Shutting the listener down is the only signal to stop: it ends
 * both the wait for a client and the wait for a request.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

namespace test {
namespace {

/// False once the server is closing: a client that never sends its request must not hold that up.
bool AwaitData(int client, int listener) {
    // No events are asked of the listener, but poll reports a hang-up regardless, which is how the
    // shutdown in the destructor ends this endless wait.
    pollfd sockets[] = {{.fd = client, .events = POLLIN}, {.fd = listener}};
    return poll(sockets, 2, -1) > 0 && sockets[0].revents;
}

std::string ReadRequestedPath(int client, int listener) {
    std::string request;
    for (char byte;
         !request.ends_with("\r\n\r\n") && AwaitData(client, listener) && read(client, &byte, 1) == 1;)
        request += byte;
    std::string verb, path;
    // From "GET /a HTTP/1.1" this takes "/a". A query string stays part of the path, so it must be
    // in the map's key too.
    std::istringstream(request) >> verb >> path;
    return path;
}

}  // namespace

LoopbackServer::LoopbackServer(Responses responses) : responses_(std::move(responses)) {
    // Set before the thread starts, because changing the environment is not thread-safe.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // The address asks for port 0, so the system picks a free one and getsockname writes it back
    // into `address`.
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) ||
        getsockname(listener_, generic, &size)) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback address");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // The descriptor is closed only after the join, so the thread never uses a number that has
    // been given away again.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::string LoopbackServer::Ok(const std::string& body) {
    return "HTTP/1.0 200 OK\r\n\r\n" + body;
}

std::string LoopbackServer::RedirectTo(const std::string& location) {
    return "HTTP/1.0 302 Found\r\nLocation: " + location + "\r\n\r\n";
}

void LoopbackServer::Serve() {
    std::vector<int> keptWaiting;
    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
        const auto found = responses_.find(ReadRequestedPath(client, listener_));
        const std::string response =
            found != responses_.end() ? found->second : "HTTP/1.0 404 Not Found\r\n\r\n";
        if (response.empty()) {
            keptWaiting.push_back(client);
        } else {
            // The responses built here carry no length, so closing the connection marks the end of
            // the body. MSG_NOSIGNAL keeps a client that has left from killing the process with
            // SIGPIPE.
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
            close(client);
        }
    }
    for (const int client : keptWaiting) close(client);
}

}  // namespace test
