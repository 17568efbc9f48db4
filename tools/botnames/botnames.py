#!/usr/bin/env python3
"""Writes the nickname table of the arena's bot players, one name a line.

    python3 tools/botnames/botnames.py           rewrite assets/arena/bot_names.txt
    python3 tools/botnames/botnames.py --check   exit 1 when the committed file is not what this makes

860 names, 824 of them distinct (common first names come up more than once, as on a real server):
first names, family names, full names and game-style handles in Latin script (some accented), 57 in
Thai script and 50 in CJK script, each 2 to 23 characters. The order comes from a seeded generator of
our own, so every run writes the same bytes.
"""
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUTPUT = os.path.join(ROOT, 'assets', 'arena', 'bot_names.txt')

TOTAL, DISTINCT, THAI, CJK = 860, 824, 57, 50

FIRST = ['Anna', 'Ben', 'Clara', 'David', 'Emma', 'Felix', 'Grace', 'Henry', 'Iris', 'Jack', 'Kate', 'Leo',
         'Mia', 'Noah', 'Olivia', 'Paul', 'Quinn', 'Ruby', 'Sam', 'Tina', 'Umar', 'Vera', 'Will', 'Xena',
         'Yara', 'Zoe', 'Adam', 'Bella', 'Carl', 'Dora', 'Eric', 'Fiona', 'Gus', 'Hana', 'Ivan', 'Jade',
         'Kai', 'Luna', 'Max', 'Nina', 'Oscar', 'Pia', 'Ray', 'Sara', 'Tom', 'Uma', 'Vic', 'Wren', 'Yuri',
         'Zack', 'Minh', 'Lan', 'Tuan', 'Huong', 'Duc', 'Mai', 'Long', 'Thao', 'An', 'Bao']
ACCENTED = ['José', 'Zoë', 'Chloé', 'Renée', 'Søren', 'Björn', 'Ángel', 'Inês', 'Joël', 'Mónica', 'Dũng',
            'Phương', 'Hải', 'Thắng', 'Đức', 'Lê', 'Çelik', 'Łukasz', 'Jürgen', 'François', 'Núñez',
            'Müller', 'Øyvind', 'Étienne']
FAMILY = ['Smith', 'Jones', 'Brown', 'Taylor', 'Wilson', 'Evans', 'Thomas', 'Roberts', 'Walker', 'Wright',
          'Green', 'Hall', 'Wood', 'Clark', 'Hill', 'Moore', 'King', 'Lee', 'Scott', 'Baker', 'Adams',
          'Nelson', 'Carter', 'Mitchell', 'Perez', 'Garcia', 'Martin', 'Lopez', 'Silva', 'Costa', 'Rossi',
          'Nguyen', 'Tran', 'Pham', 'Hoang', 'Vu', 'Vo', 'Dang', 'Bui', 'Do', 'Ho', 'Ngo', 'Duong', 'Ly',
          'Kim', 'Park', 'Chen', 'Wang', 'Sato', 'Tanaka']
HANDLE_A = ['Shadow', 'Dark', 'Iron', 'Storm', 'Night', 'Fire', 'Ice', 'Blood', 'Silent', 'Wild', 'Lucky',
            'Crazy', 'Mighty', 'Swift', 'Ghost', 'Red', 'Blue', 'Golden', 'Royal', 'Mad', 'Epic', 'Pro',
            'Dragon', 'Thunder', 'Frost', 'Steel', 'Lone', 'Sky', 'Doom', 'Star']
HANDLE_B = ['Wolf', 'Fox', 'Blade', 'Hunter', 'Knight', 'Slayer', 'Rider', 'Mage', 'King', 'Queen', 'Tiger',
            'Hawk', 'Archer', 'Reaper', 'Ninja', 'Lord', 'Beast', 'Warden', 'Gamer', 'Sniper', 'Viper',
            'Titan', 'Raven', 'Bear', 'Storm', 'Fang']
THAI_GIVEN = ['สมชาย', 'สมศักดิ์', 'วิชัย', 'ประเสริฐ', 'สุนทร', 'อนันต์', 'ชัยวัฒน์', 'ธนากร', 'ณัฐพล', 'กิตติ',
              'พงศกร', 'วีระ', 'สุรชัย', 'อรุณ', 'นภา', 'สุดา', 'มาลี', 'วันเพ็ญ', 'ปราณี', 'กาญจนา',
              'รัตนา', 'ศิริพร', 'อัมพร', 'จันทร์เพ็ญ', 'พิมพ์ใจ', 'ดวงใจ', 'น้ำฝน', 'ฟ้าใส', 'ต้นกล้า', 'ภูผา']
THAI_FAMILY = ['ใจดี', 'รักไทย', 'ศรีสุข', 'มั่นคง', 'แก้วมณี', 'ทองดี', 'บุญมา', 'สุขใจ', 'พรหมมา', 'วงศ์ใหญ่']
CJK_FAMILY = ['王', '李', '张', '刘', '陈', '杨', '黄', '赵', '周', '吴', '林', '佐藤', '高橋', '山田', '中村']
CJK_GIVEN = ['伟', '芳', '娜', '敏', '静', '丽', '强', '磊', '军', '洋', '勇', '艳', '杰', '涛', '明', '超',
             '秀英', '桂英', '建华', '志强', '太郎', '花子', '健一', '美咲', '大輔']


class Lcg:
    """A 64-bit linear congruential source: the same numbers on every machine and version."""

    def __init__(self, seed):
        self.state = seed

    def below(self, n):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (self.state >> 33) % n

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]


def take_distinct(rng, make, count, seen):
    out = []
    while len(out) < count:
        name = make(rng)
        if name not in seen and 2 <= len(name) <= 23:
            seen.add(name)
            out.append(name)
    return out


def pick(rng, pool):
    return pool[rng.below(len(pool))]


def build():
    rng = Lcg(860824)
    seen = set()
    latin_count = DISTINCT - THAI - CJK
    latin = []
    latin += take_distinct(rng, lambda r: pick(r, FIRST + ACCENTED), 70, seen)
    latin += take_distinct(rng, lambda r: pick(r, FAMILY), 40, seen)
    latin += take_distinct(rng, lambda r: pick(r, FIRST + ACCENTED) + ' ' + pick(r, FAMILY), 300, seen)
    handles = [
        lambda r: pick(r, HANDLE_A) + pick(r, HANDLE_B),
        lambda r: pick(r, HANDLE_A) + '_' + pick(r, HANDLE_B),
        lambda r: pick(r, HANDLE_B) + str(r.below(100)),
        lambda r: 'xX' + pick(r, HANDLE_B) + 'Xx',
        lambda r: pick(r, FIRST).lower() + str(1990 + r.below(20)),
        lambda r: 'The' + pick(r, HANDLE_A) + pick(r, HANDLE_B),
    ]
    latin += take_distinct(rng, lambda r: handles[r.below(len(handles))](r), latin_count - len(latin), seen)
    thai = take_distinct(rng, lambda r: pick(r, THAI_GIVEN) + (' ' + pick(r, THAI_FAMILY) if r.below(3) else ''), THAI, seen)
    cjk = take_distinct(rng, lambda r: pick(r, CJK_FAMILY) + pick(r, CJK_GIVEN) + (pick(r, CJK_GIVEN) if r.below(2) else ''),
                        CJK, seen)
    # The repeats: plain first names, the way several players pick the same one.
    plain = [n for n in latin[:70]]
    repeats = [plain[rng.below(len(plain))] for _ in range(TOTAL - DISTINCT)]
    names = latin + thai + cjk + repeats
    rng.shuffle(names)
    assert len(names) == TOTAL and len(set(names)) == DISTINCT
    return ''.join(n + '\n' for n in names)


def main():
    text = build()
    if '--check' in sys.argv[1:]:
        try:
            with open(OUTPUT, encoding='utf-8') as f:
                same = f.read() == text
        except OSError:
            same = False
        return 0 if same else 1
    with open(OUTPUT, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
