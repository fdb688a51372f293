// A window header beside the engine source of this small tree.
#pragma once
