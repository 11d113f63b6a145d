/* The C interface of van_plugin.so, which talks to the VAN companies and their sign pads. See docs/van-plugin.md. */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZK_VAN_VERSION 1

/* The result of an operation that the plug-in does not have. */
#define ZK_VAN_UNSUPPORTED (-1)

/* `data` is `size` bytes followed by a zero byte: text in code page 949, or a number in decimal. */
typedef struct ZkVanValue {
    const char* name;
    const char* data;
    size_t size;
} ZkVanValue;

/* Everything here is valid until zk_van_call returns. */
typedef struct ZkVanCall {
    const char* operation;
    const char* folder; /* the program folder, in the encoding of the file system */
    const ZkVanValue* inputs;
    size_t input_count;
    /* Hands back one output, which is copied. */
    void (*put)(void* context, const char* name, const char* data, size_t size);
    void* context;
} ZkVanCall;

/* Gives ZK_VAN_VERSION. */
int zk_van_version(void);

/* Runs one operation to its end and gives its result. */
int zk_van_call(const ZkVanCall* call);

#ifdef __cplusplus
}
#endif
