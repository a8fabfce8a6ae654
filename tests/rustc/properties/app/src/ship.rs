//! A class whose fields are properties of every kind.
#![allow(dead_code)]

use quorvel::builtin::GString;

pub const MAX_ANGLE: f64 = 90.0;

#[derive(VerevClass)]
#[class(no_init)]
pub struct Ship {
    // Accessors: generated, one of the two, or the user's own.
    #[var]
    pub speed: f64,
    #[var(get)]
    pub ammo: i32,
    #[var(set)]
    pub target: i64,
    #[var(get = current_fuel, set)]
    pub fuel: f32,

    // Usage and hints written in `#[var]`.
    #[var(usage_flags = [EDITOR, STORAGE])]
    #[export]
    pub armor: i32,
    #[var(usage_flags = [])]
    pub hidden: i32,
    #[var(hint = ENUM, hint_string = "Small,Large")]
    pub size: i32,
    #[var(hint = RANGE)]
    pub loose: f64,
    #[export(file)]
    #[var(hint = FILE)]
    pub script: GString,

    // Export hints.
    #[export]
    pub crew: i32,
    #[export(range = (0.0, 10.0, or_greater))]
    pub health: f64,
    #[export(range = (0, 100, 5, hide_slider, suffix = "px"))]
    pub width: i32,
    #[export(range = (0.0, MAX_ANGLE, 0.5, radians_as_degrees))]
    pub angle: f64,
    #[export(range = (-1.0, 1.0, radians))]
    pub turn: f64,
    #[export(enum = (One, Two, Ten = 10))]
    pub count: i32,
    #[export(flags = (Fire = 1, Water = 2))]
    pub elements: u32,
    #[export(exp_easing = (attenuation))]
    pub ease: f32,
    #[export(flags_3d_physics)]
    pub layers: u32,
    #[export(global_file = "*.png")]
    pub image: GString,
    #[export(dir)]
    pub folder: GString,
    #[export(multiline)]
    pub notes: GString,
    #[export(placeholder = "Name")]
    pub nickname: GString,
    #[export(color_no_alpha)]
    pub tint: GString,
    #[export(flags_2d_navigation)]
    pub nav: u32,
    #[export(global_dir)]
    pub root: GString,
    #[export(file = "*.txt")]
    pub text: GString,

    // Named like the locals of the accessors' registration code.
    #[var]
    pub storage: i32,
    #[var]
    pub instance: i32,
    #[var]
    pub instance_ptr: i32,
    #[var]
    pub params: i32,
    #[var]
    pub _storage: i32,
    #[var]
    pub _instance: i32,
    #[var]
    pub _instance_ptr: i32,
    #[var]
    pub _stamina: f64,
    // The property `type`.
    #[var]
    pub r#type: i32,

    pub plain: u8,
}

// The user's getter of `fuel`: the property names it by the constant that this block
// declares, whose value is the engine's name of the method.
#[verev_api]
impl Ship {
    #[func(rename = fuel_percent)]
    pub fn current_fuel(&self) -> f32 {
        self.fuel * 100.0
    }

    // Parameters named like the locals of the registration code, with a leading underscore.
    #[func]
    pub fn refuel(&mut self, _storage: f32, _instance: f32, _instance_ptr: f32) {
        self.fuel = _storage + _instance + _instance_ptr;
    }
}

impl Default for Ship {
    fn default() -> Self {
        Ship {
            speed: 1.5,
            ammo: 12,
            target: 0,
            fuel: 0.5,
            armor: 3,
            hidden: 0,
            size: 1,
            loose: 0.0,
            script: GString::new(),
            crew: 4,
            health: 10.0,
            width: 50,
            angle: 0.0,
            turn: 0.0,
            count: 2,
            elements: 0,
            ease: 1.0,
            layers: 1,
            image: GString::new(),
            folder: GString::new(),
            notes: GString::new(),
            nickname: GString::from("Nautilus"),
            tint: GString::new(),
            nav: 0,
            root: GString::new(),
            text: GString::new(),
            storage: 1,
            instance: 2,
            instance_ptr: 3,
            params: 5,
            _storage: 7,
            _instance: 8,
            _instance_ptr: 9,
            _stamina: 4.0,
            r#type: 6,
            plain: 0,
        }
    }
}
