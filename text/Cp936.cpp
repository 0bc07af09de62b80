#include "text/Cp936.h"
