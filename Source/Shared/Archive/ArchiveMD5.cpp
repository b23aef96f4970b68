#include "Shared/Archive/ArchiveMD5.h"

#include <md5.h>

TDigest MD5Buffer(TByteView Data)
{
    MD5_CTX Context;
    MD5Init(&Context);
    if (!Data.empty())
        MD5Update(&Context, Data.data(), Data.size());

    TDigest Digest{};
    MD5Final(Digest.data(), &Context);
    return Digest;
}
