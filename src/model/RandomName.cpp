#include "model/RandomName.h"

#include <span>
#include <string_view>

#include "platform/Time.h"

namespace veyra {
namespace {

// Two characters, one, and two or three: with the dot, a name always fits the seven that a player may type.
// clang-format off
constexpr std::string_view kFirstNames[] = {
    "艾文", "阿岚", "安珀", "奥朗", "巴顿", "贝伦", "柏森", "布蕾", "达伦",
    "黛芙", "德温", "迪恩", "多兰", "恩佐", "法伦", "菲恩", "芙萝", "盖文",
    "格温", "哈珀", "海登", "赫丽", "霍恩", "嘉洛", "杰罗", "卡登", "凯岚",
    "柯林", "奎因", "拉文", "莱恩", "兰妲", "雷蒙", "莉芮", "琳赛", "洛伦",
    "露恩", "玛珂", "梅芙", "米洛", "莫琳", "娜芙", "奈尔", "妮雅", "诺兰",
    "欧文", "帕克", "佩琳", "琪拉", "乔恩", "芮秋", "瑞恩", "萨文", "塞琳",
    "森恩", "苏芮", "塔伦", "泰丝", "托林", "薇恩", "维洛", "希芙", "泽恩",
};
constexpr std::string_view kSecondNames[] = {
    "娅", "尔", "丝", "特", "克", "德", "斯", "姆", "恩",
    "亚", "拉", "娜", "莉", "莎", "琳", "妮", "蒂", "薇",
    "雅", "露", "菲", "洛", "诺", "罗", "伦", "兰", "顿",
    "森", "文", "温", "登", "丹", "达", "塔", "卡", "迦",
    "珂", "奇", "希", "西", "瑟", "泽", "兹", "茨", "夫",
    "弗", "普", "布", "朵", "黛", "蕾", "芮", "萝", "缇",
    "茵", "伊", "奥", "欧", "安", "昂", "因", "乌", "沃",
};
constexpr std::string_view kThirdNames[] = {
    "晨星", "暮岚", "银叶", "赤杉", "青崖", "白鹿", "远帆", "长溪", "灰羽",
    "金穗", "雾松", "石楠", "雪砚", "苍岭", "墨鸦", "碧潭", "流萤", "铜铃",
    "琥珀", "霜桥", "野蔷", "鸣泉", "棘藤", "夜莺", "秋荻", "云杉", "沙鸥",
    "苔原", "星砂", "烛影", "寒汀", "朝露", "紫苑", "岩雀", "麦浪", "松涛",
    "拾星者", "守灯人", "听潮者", "牧云人", "踏雪者", "采药人", "织梦者", "摆渡人", "寻路者",
    "铸钟人", "望山者", "种树人", "问泉者", "酿蜜人", "逐鹿者", "养蜂人", "观雨者", "磨镜人",
    "渡海者", "吹笛人", "叩门者", "画图人", "护林者", "说书人", "候鸟歌", "北山风", "南岸雨",
};
// clang-format on

std::string_view anyOf(std::span<const std::string_view> names) {
    return names[static_cast<std::size_t>(randomIndex(names.size()))];
}

}

std::string randomRoleName() {
    std::string name(anyOf(kFirstNames));
    name += anyOf(kSecondNames);
    name += "·";
    name += anyOf(kThirdNames);
    return name;
}

}
