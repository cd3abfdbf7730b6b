/*
 * Takes port, zone and login password from the settings; other members keep their defaults.
 */
#include "server/Options.h"

#include "Settings.h"

namespace server {

Options::Options()
    : port(settings::ServerPort), zone(settings::Zone), loginPassword(settings::LoginPassword) {}

} // namespace server
