#pragma once
// How much memory this process holds, as the kernel counts it: the resident
// set now and its peak since the start (the "VmRSS" and "VmHWM" lines of
// /proc/self/status). Everything a software renderer keeps (textures, the
// pictures drawn into, its compiled shaders) lies in the process too.

namespace zv {

// Megabytes (2^20 bytes); 0 where the system does not tell.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace zv
