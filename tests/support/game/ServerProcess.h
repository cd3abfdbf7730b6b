#pragma once

#include "support/Process.h"

#include <string>
#include <vector>

namespace test {

/// The program `vorlisk-server` on a free port, for what needs a server that can be killed, frozen
/// or measured. It is listening once it has been constructed.
class ServerProcess : public Process {
public:
    explicit ServerProcess(const std::string& database, int port = 0,
                           const std::vector<std::string>& arguments = {});

    int getPort() const { return port_; }

private:
    int port_ = 0;
};

} // namespace test
