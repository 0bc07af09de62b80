#include "settings/RegistryAccessor.h"
