#include "text/NumberParse.h"
