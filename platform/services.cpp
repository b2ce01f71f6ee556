/*
 * Holds the one Services object, built on the first call.
 */
#include "platform/services.h"

namespace platform {

Services& GetServices() {
  static Services services;
  return services;
}

}  // namespace platform
