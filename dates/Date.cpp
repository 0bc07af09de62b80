#include "dates/Date.h"
