#pragma once

#include <map>
#include <string>
#include <thread>

namespace test {

/// A small web server on a free port of this machine, for as long as the object lives.
class LoopbackServer {
public:
    /// Whole HTTP responses by path. An empty one keeps the client waiting; an unknown path is a 404.
    using Responses = std::map<std::string, std::string>;

    explicit LoopbackServer(Responses responses);
    ~LoopbackServer();

    std::string Url(const std::string& path) const;

    static std::string Ok(const std::string& body);
    static std::string RedirectTo(const std::string& location);

private:
    void Serve();

    Responses responses_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace test
