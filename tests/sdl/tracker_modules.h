// The smallest modules of the four tracker formats: one pattern, whose first row starts a looped
// square wave on the first channel.
#pragma once

#include <string>

namespace keldrave::test {

std::string mod_module();
std::string s3m_module();
std::string xm_module();
std::string it_module();

}  // namespace keldrave::test
