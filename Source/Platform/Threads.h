#pragma once

/// Makes the calling thread give way to the program's others, as far as the system allows.
void LowerThreadPriority();
